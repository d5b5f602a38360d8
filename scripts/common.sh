# Shared by ./run, ./check and ./package, which source it from the top of the tree.

build_packages=(
    g++ cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6sql6-sqlite qt6-translations-l10n libgl-dev
    libpng-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev libxtst-dev
    libwmf-dev libexpat1-dev libjpeg-dev # libwmf links these two, but its package does not ask for them
    fonts-noto-cjk fonts-wqy-zenhei fonts-liberation fonts-dejavu-core
)
test_packages=(
    git clang-format xvfb xauth xdotool x11-utils openbox unzip
    libreoffice-writer libreoffice-impress
)
cross_packages=(
    g++-mingw-w64-x86-64-posix libz-mingw-w64-dev qt6-base-dev qt6-base-dev-tools googletest
    cmake ninja-build ccache dpkg-dev gcc libc6-dev make perl tcl xz-utils
)
# Debian's default Clang is too old for this C++, and its clang-tidy several times slower.
sanitizer_packages=(clang-22 libclang-rt-22-dev llvm-22)
tidy_packages=(clang-tidy-22)
wine_packages=(wine wine64)

# Installs those of the named Debian packages that are not there yet.
install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        if [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) != installed ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build <preset> [target...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

with_display() {
    xvfb-run --auto-servernum --server-args='-screen 0 1600x1000x24 -dpi 96 -noreset' "$@"
}
