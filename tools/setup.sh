# shellcheck shell=bash
# The steps that ./play and ./test share. They work from any folder.

root=$(dirname "$(dirname "$(realpath "${BASH_SOURCE[0]}")")")

announce() {
    echo "== $*" >&2
}

missing_packages() {
    local wanted installed package
    mapfile -t wanted < <(grep '^[a-z]' "$root/tools/packages.txt")
    installed=$(dpkg-query --show --showformat='<${Package} ${db:Status-Status}>' "${wanted[@]}" 2>/dev/null) || true
    for package in "${wanted[@]}"; do
        [[ $installed == *"<$package installed>"* ]] || echo "$package"
    done
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        announce "This is not Debian: install the equivalents of tools/packages.txt yourself"
        return
    fi

    local missing apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]})) || return 0

    announce "Installing ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here: install these packages as root, and try again." >&2
            exit 1
        fi
        apt=(sudo "${apt[@]}")
    fi
    # One unreachable source fails the update, although the others may have all that is needed.
    "${apt[@]}" update || true
    "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    local folder=$root/build/$1
    announce "Building"
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING
    cmake --build "$folder" --target "${2:-all}"
}

# Debian's Python is the one that has Debian's modules.
bake() {
    announce "Baking the content"
    /usr/bin/python3 "$root/tools/bake"
}
