# Sourced by test.sh and run.sh: installs what the build, the tests and the program need on a
# Debian 12 machine, and nothing when it is all there already.
QUVEL_PACKAGES=(
  cmake ninja-build g++ pkgconf
  qt6-base-dev libgl-dev qt6-translations-l10n qt6-l10n-tools
  libssl-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-dbf python3-xlwt python3-xlrd
  fonts-dejavu-core poppler-utils
  hledger
  clang
)

quvel_install_packages() {
  local missing=()
  for p in "${QUVEL_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

quvel_build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build
}
