# Shared by the scripts beside it: installs what is missing and builds a preset.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

need_packages() {
    local package missing=()
    for package; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Multiarch refuses ARM packages whose versions differ from the machine's own, so expat is
# fetched with a private package state and unpacked under build/.
need_arm_expat() {
    local root=$PWD/build/arm-root state=$PWD/build/arm-apt package
    [ ! -e "$root/complete" ] || return 0
    rm -rf "$state"
    mkdir -p "$root" "$state/lists/partial" "$state/cache/archives/partial"
    touch "$state/status"
    local apt=(apt-get -qq -o APT::Architecture=armel -o APT::Architectures=armel
        -o APT::Sandbox::User="$(id -un)" -o Dir::State::Lists="$state/lists"
        -o Dir::Cache="$state/cache" -o Dir::State::status="$state/status")
    "${apt[@]}" update
    (cd "$state" && "${apt[@]}" download libexpat1 libexpat1-dev)
    for package in "$state"/*.deb; do dpkg -x "$package" "$root"; done
    # The development package's link is absolute and so points outside this folder.
    local libraries=$root/usr/lib/arm-linux-gnueabi
    [ ! -d "$root/lib" ] || cp -a "$root"/lib/arm-linux-gnueabi/libexpat.so.* "$libraries"
    ln -sf libexpat.so.1 "$libraries/libexpat.so"
    rm -rf "$state"
    touch "$root/complete"
}

configure() {
    local preset=$1
    need_packages g++ cmake ninja-build libexpat1-dev googletest
    if [ "$preset" = arm ]; then
        need_packages g++-arm-linux-gnueabi qemu-user
        need_arm_expat
    fi
    cmake --preset "$preset" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    configure "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

sources() {
    local folder
    for folder in bench config examples platform sensor standin tests; do
        [ ! -d "$folder" ] || find "$folder" -name '*.[ch]' -o -name '*.[ch]pp'
    done
}
