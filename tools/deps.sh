# SPDX-License-Identifier: GPL-3.0-or-later
# Installs missing Debian packages; sourced by run.sh and test.sh.
# Uses apt-get as root, or through sudo where it exists; skips what is already installed.

vp_install_packages() {
    local missing=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Asennetaan puuttuvat paketit: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo="sudo"
        else
            echo "Paketit ${missing[*]} puuttuvat, eikä niitä voi asentaa ilman pääkäyttäjän oikeuksia." >&2
            return 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What the core, its tests, sanitizers, fuzzers and benchmarks need.
VP_CORE_PACKAGES=(build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
                  clang libclang-rt-14-dev python3)
# The translations: xgettext, msgfmt, msgmerge and msgcat.
VP_CORE_PACKAGES+=(gettext)
# The window: Qt 6 Widgets and Charts, and fonts for the offscreen tests and the screenshot tour.
# Qt Charts' CMake package needs Qt's OpenGL one, which qt6-charts-dev does not bring along.
VP_UI_PACKAGES=(qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libgl-dev fonts-dejavu-core xdg-utils)
# Qt's own menus and dialogs (a text box's Undo, Copy, Paste...) in Finnish.
VP_UI_PACKAGES+=(qt6-translations-l10n)
# Installing and packaging: the desktop entry and AppStream validators, CPack's Debian generator
# (dpkg-shlibdeps, file), the platform plugins the package depends on, man for the manual pages'
# check and lintian for the package's.
VP_PACKAGING_PACKAGES=(desktop-file-utils appstream dpkg-dev file binutils qt6-qpa-plugins man-db lintian)
# ./lint.sh: the formatter and clang-tidy.
VP_LINT_PACKAGES=(clang-format clang-tidy)
