#pragma once

#include <QString>

namespace moxsdk {

// Where the kit's files live: one root folder in the Documents folder.
namespace SdkPaths {

// "<Documents>/MoxSdk"
QString kSdkRootPath();
QString kSdkUserPath();
QString kSearchHistoriesPath();
QString kCategory();

// "<root>/<userId>/<bookId>": ids only, so the folder never leaves the root.
QString bookFolder(qint64 userId, qint64 bookId);

} // namespace SdkPaths

} // namespace moxsdk
