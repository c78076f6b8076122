# Sourced by the Windows tests: when no display is given, starts Xvfb on
# the first free display from :90 on, exports DISPLAY and sets `xvfb` to
# its process (the caller's cleanup ends it); waits until it answers.
start_xvfb_unless_displayed() {
  [[ -z "${DISPLAY:-}" ]] || return 0
  local n
  for n in $(seq 90 130); do [[ -e "/tmp/.X$n-lock" ]] || break; done
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}
