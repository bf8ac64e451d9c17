# Warnings for the kit's own targets (not for third-party headers).
function(moxsdk_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()
