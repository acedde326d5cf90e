# Sourced by the scripts that need an X server of their own.
# start_xvfb DIR [WxH]: starts Xvfb on a display it picks itself, waits
# until it takes connections and exports DISPLAY; its pid is in xpid, to
# be killed by the caller. DIR is a scratch directory of the caller's.
start_xvfb() {
	# -noreset: the server must not reset between the clients of a run
	Xvfb -displayfd 3 -screen 0 "${2:-1600x1200}x24" -nolisten tcp -noreset \
		3>"$1/display" >/dev/null 2>&1 &
	xpid=$!
	i=0
	until [ -s "$1/display" ]; do
		i=$((i + 1))
		[ $i -lt 100 ] || { echo "Xvfb did not start" >&2; exit 1; }
		sleep 0.1
	done
	DISPLAY=:$(cat "$1/display")
	export DISPLAY
}
