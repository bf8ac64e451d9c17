# Sourced by the scripts: start_content_service BUILD DATA starts the local
# content service on a free 127.0.0.1 port, stops it when the script exits
# and sets `service` to its address.
start_content_service() {
  local portfile
  portfile="$(mktemp)"
  "$1/tools/content-server/moxsdk-content-server" --port 0 --port-file "$portfile" --data "$2" &
  content_server_pid=$!
  trap 'kill "$content_server_pid" 2>/dev/null || true; rm -f "'"$portfile"'"' EXIT
  for _ in $(seq 1 100); do
    [ -s "$portfile" ] && break
    sleep 0.1
  done
  [ -s "$portfile" ] || { echo "content service did not start" >&2; exit 1; }
  service="http://127.0.0.1:$(cat "$portfile")"
  echo "content service at $service"
}
