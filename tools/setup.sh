# Sourced by ./play and ./check, from the project's root.

# The packages of the named sections of tools/packages.txt.
packages_for() {
  awk -v wanted=" $* " '
    /^\[/ { listed = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
    listed && !/^#/ { for (i = 1; i <= NF; i++) print $i }' tools/packages.txt
}

install_missing_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "This system has no apt. The build needs what Debian calls:" $(packages_for "$@") >&2
    return
  fi

  local package missing=()
  for package in $(packages_for "$@"); do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -q)
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
      return 1
    fi
    apt=(sudo "${apt[@]}")
  fi
  echo "Installing ${missing[*]}"
  "${apt[@]}" update || echo "Going on with the package lists as they were." >&2
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET...
build() {
  cmake --preset "$1" --log-level=WARNING >/dev/null && cmake --build --preset "$1" --target "${@:2}"
}
