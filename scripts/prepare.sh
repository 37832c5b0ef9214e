# Shared by ./run and ./run-tests: gets the machine and a build folder ready. Source it from the project's root.

# Of packages.txt, or of the list that PACKAGE_LIST names.
listed_packages() {
    sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "${PACKAGE_LIST:-packages.txt}"
}

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

missing_packages() {
    local installed
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    listed_packages | grep -vxFf <(echo "$installed") || true
}

install_packages() {
    if ! is_debian_12; then
        [ -f build/release/build.ninja ] && return
        echo "This is not Debian 12. The build needs your system's equivalents of these packages:" >&2
        listed_packages | xargs | fold -s >&2
        return
    fi

    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "As root, run: apt-get install ${missing[*]}" >&2; exit 1; }
        as_root=(sudo)
    fi
    echo "== Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    echo "== Building ($preset)"
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
