# shellcheck shell=bash
# The steps that ./play and ./test share. They work from any folder.

root=$(dirname "$(dirname "$(realpath "${BASH_SOURCE[0]}")")")

announce() {
    echo "== $*" >&2
}

# missing_packages LIST...: the packages of these lists in tools/ that are not installed
missing_packages() {
    local wanted installed package list
    wanted=()
    for list in "$@"; do
        mapfile -t -O "${#wanted[@]}" wanted < <(grep '^[a-z]' "$root/tools/$list")
    done
    installed=$(dpkg-query --show --showformat='<${Package} ${db:Status-Status}>' "${wanted[@]}" 2>/dev/null) || true
    for package in "${wanted[@]}"; do
        [[ $installed == *"<$package installed>"* ]] || echo "$package"
    done
}

# install_packages LIST...: the packages of these lists in tools/ that are missing
install_packages() {
    local lists=("$@")
    if ! command -v dpkg-query >/dev/null; then
        announce "This is not Debian: install the equivalents of ${lists[*]/#/tools/} yourself"
        return
    fi

    local missing apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
    mapfile -t missing < <(missing_packages "${lists[@]}")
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

# forget_if_moved FOLDER SOURCE: a checkout that was moved or renamed leaves a build folder that CMake refuses,
# so the folder goes and is configured afresh.
forget_if_moved() {
    local folder=$1 source=$2
    if [[ -f $folder/CMakeCache.txt ]] &&
        ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$source" "$folder/CMakeCache.txt"; then
        announce "The checkout has moved: configuring ${folder#"$root"/} afresh"
        rm -rf "$folder"
    fi
}

# build PRESET [TARGET]
build() {
    local folder=$root/build/$1
    announce "Building"
    forget_if_moved "$folder" "$root"
    # A target that the last configuration left out (its packages were missing then) needs a new one.
    if [[ ! -f $folder/build.ninja ]] || { [[ -n ${2-} ]] && ! ninja -C "$folder" -t query "$2" >/dev/null 2>&1; }; then
        cmake -S "$root" --preset "$1" --log-level=WARNING
    fi
    cmake --build "$folder" --target "${2:-all}"
}

# Debian's Python is the one that has Debian's modules.
bake() {
    announce "Baking the content"
    /usr/bin/python3 "$root/tools/bake"
}
