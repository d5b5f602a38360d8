# The cross-build and Wine, for ./package and ./check, which source it after common.sh.

windows_zip=$PWD/dist/Velquin-windows.zip

# build_windows <target...>
build_windows() {
    install_missing "${cross_packages[@]}"
    VELQUIN_WINDOWS_SDK=$(scripts/windows-sdk)
    export VELQUIN_WINDOWS_SDK
    build windows "$@"
}

# Points Wine at a prefix of this tree's own, which is made the first time.
prepare_wine() {
    export WINEPREFIX=$PWD/build/wine WINELOADER=/usr/lib/wine/wine64
    export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe=' WINEDEBUG=-all
    [[ ! -e $WINEPREFIX/.complete ]] || return 0
    rm -rf "$WINEPREFIX"
    env -u DISPLAY "$WINELOADER" wineboot --init
    # COM does not answer until the first start has run to its end.
    wineserver --wait
    touch "$WINEPREFIX/.complete"
}

# Runs a program of the Windows build where it was built, and then ends this tree's Wine, whose
# helpers are tied to the display they were started on.
run_in_wine() {
    WINEPATH=$VELQUIN_WINDOWS_SDK/bin with_display \
        bash -c 'trap "wineserver --kill; wineserver --wait" EXIT; "$@"' - "$WINELOADER" "$@"
}

# set_wine_scaling <percent>
set_wine_scaling() {
    run_in_wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
        /d $((96 * $1 / 100)) /f >/dev/null
}
