# Sourced by the other scripts: installs the Debian packages that building,
# testing and running need, and only those that are missing.
set -euo pipefail

VANTREL_PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev
  libgtest-dev googletest
  libcli11-dev nlohmann-json3-dev
  fonts-liberation fonts-dejavu-core
)

# What the tests alone need: the desktop-entry and metainfo validators; a
# headless Wayland compositor; a virtual X display with the accessibility
# bus that screen readers listen on; the spreadsheets that read copied tables
# and saved CSV files back, in locales compiled with localedef; and the PDF
# tools that read saved reports back (their text, fonts and metadata).
VANTREL_TEST_PACKAGES=(
  desktop-file-utils appstream
  weston qt6-wayland
  xvfb dbus-x11 at-spi2-core python3-pyatspi
  libreoffice-calc-nogui gnumeric locales python3
  poppler-utils
)

vantrel_missing_packages() {
  local missing=()
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  echo "${missing[@]:-}"
}

vantrel_install() {
  local missing
  missing=$(vantrel_missing_packages "$@")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
  else
    echo "These packages are missing; install them and run this again:" >&2
    echo "  sudo apt-get install $missing" >&2
    exit 1
  fi
}

VANTREL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VANTREL_JOBS=$(nproc 2>/dev/null || echo 2)
