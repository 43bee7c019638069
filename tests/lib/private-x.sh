# Sourced by the tests that need an X server no other test shares.
# start_private_x FOLDER: starts Xvfb on a free display (the server picks it and writes its
# number when it is ready) and exports DISPLAY; x_server holds the server's process. Returns 1,
# saying why, where the server ends without starting. It waits as long as the server lives: on a
# busy machine a server comes up late, and a time limit would skip a test that could run (a
# server that never comes up is ended by the test's own timeout). The caller ends the server.
# The server never resets: by default it does each time its last client leaves, and a client
# that connects then finds no display (a probe of the server, then Openbox, would meet that).
start_private_x() {
    local dir=$1
    # A folder used before holds the last server's number: gone first, or the wait below could
    # read it before this server's redirection empties the file.
    rm -f "$dir/display"
    Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -ac -noreset >"$dir/display" 2>"$dir/xvfb.log" &
    x_server=$!
    until [ -s "$dir/display" ]; do
        kill -0 "$x_server" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$dir/display" ]; then
        echo "Xvfb did not start"
        cat "$dir/xvfb.log"
        return 1
    fi
    export DISPLAY=":$(head -n1 "$dir/display")"
}
