# What the scripts share. Leaves $root at the top of the project.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages GROUP...: installs what is missing of these groups of packages.txt.
install_packages() {
    local group names package wanted=() missing=() as_root=()
    while read -r group names; do
        if [[ -n $group && " $* " == *" $group "* ]]; then
            read -r -a names <<<"$names"
            wanted+=("${names[@]}")
        fi
    done <"$root/scripts/packages.txt"

    if ! command -v apt-get >/dev/null; then
        echo "Not a Debian system: install its equivalents of ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        if [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# configure FOLDER [CMAKE-OPTION...]
configure() {
    local generator=()
    [[ -f $root/$1/CMakeCache.txt ]] || generator=(-G Ninja)
    cmake -S "$root" -B "$root/$1" "${generator[@]}" --log-level=WARNING "${@:2}" >/dev/null
}
