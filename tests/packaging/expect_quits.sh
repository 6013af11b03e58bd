# Sourced after lib.sh. expect_quits: the program, its quit button just clicked, ends by itself
# with exit status 0.
expect_quits() {
    local start=$SECONDS status=0
    while app_alive; do
        ((SECONDS - start <= HANG_CEILING)) || die "the quit button did not end the program"
        sleep 0.05
    done
    note "ended"
    wait "$APP_PID" || status=$?
    APP_PID=""
    expect_eq "exit status" "$status" 0
}
