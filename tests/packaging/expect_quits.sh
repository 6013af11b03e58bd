# Sourced after lib.sh. expect_quits: the program, its quit button just clicked, ends by itself
# within 5 s with exit status 0.
expect_quits() {
    local i status=0
    for i in $(seq 50); do
        app_alive || break
        sleep 0.1
    done
    app_alive && die "the quit button did not end the program"
    wait "$APP_PID" || status=$?
    APP_PID=""
    expect_eq "exit status" "$status" 0
}
