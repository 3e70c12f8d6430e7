#!/usr/bin/env bash
# Builds the libraries of the browser build once, into the cache outside the clone, from the Debian
# archive's source packages listed in libraries.txt, and prints the folder they are installed in.
# The folder's name is a key of the package versions, this script and the emscripten version, so a
# repeated build (or a CI run on the same machine) finds it ready and returns at once.
#   web/build-libraries.sh            build if needed, print the folder
#   web/build-libraries.sh --prefix   print the folder only
set -euo pipefail
web=$(cd "$(dirname "$0")" && pwd)
. "$web/toolchain.sh"
mirror=${TB_DEBIAN_MIRROR:-http://deb.debian.org/debian}
keyring=${TB_DEBIAN_KEYRING:-/usr/share/keyrings/debian-archive-keyring.gpg}
jobs=${JOBS:-$(nproc)}

key=$({ cat "$web/libraries.txt" "$web/build-libraries.sh"; echo "$TB_EMSCRIPTEN_VERSION"; } | sha256sum | cut -c1-16)
prefix="$TB_WEB_CACHE/libs-$key"
if [ "${1:-}" = --prefix ]; then echo "$prefix"; exit 0; fi

say() { echo "web libraries: $*" >&2; }

mkdir -p "$TB_WEB_CACHE"
exec 9>"$TB_WEB_CACHE/.lock"
flock 9
if [ -f "$prefix/.complete" ]; then echo "$prefix"; exit 0; fi
tb_prepare_emscripten_cache

# A private apt configuration that knows only the source indexes this build needs; the machine's
# own apt set-up is left alone. apt checks every index against the archive's signing key and every
# downloaded file against the index's checksums.
apt_dir="$TB_WEB_CACHE/apt"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
          -o "APT::Sandbox::User=$(id -un)")
apt_ready=
prepare_apt() {
    [ -n "$apt_ready" ] && return
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    grep -v '^#' "$web/libraries.txt" | awk 'NF {print $3}' | sort -u |
        sed "s|.*|deb-src [signed-by=$keyring] $mirror & main|" >"$apt_dir/sources.list"
    say "reading the Debian archive's source indexes"
    apt-get "${apt_opts[@]}" -qq update >&2
    apt_ready=1
}

# Prints the archive folder of a source package version, then its files as "sha256 name" lines.
source_record() {
    apt-cache "${apt_opts[@]}" showsrc "$1" | awk -v ver="$2" '
        BEGIN { RS = ""; FS = "\n" }
        {
            v = ""; d = ""; files = ""; in_sums = 0
            for (i = 1; i <= NF; i++) {
                if ($i ~ /^Version: /) v = substr($i, 10)
                else if ($i ~ /^Directory: /) d = substr($i, 12)
                else if ($i ~ /^Checksums-Sha256:/) in_sums = 1
                else if (in_sums && $i ~ /^ /) { split($i, f, " "); files = files f[1] " " f[3] "\n" }
                else in_sums = 0
            }
            if (v == ver && !found) { printf "%s\n%s", d, files; found = 1 }
        }
        END { if (!found) exit 1 }'
}

# Downloads the upstream tarball and the Debian changes of a source package into the cache.
fetch_source() {
    local pkg=$1 ver=$2 dir="$TB_WEB_CACHE/sources/$1_$2"
    [ -f "$dir/.fetched" ] && return
    prepare_apt
    local record folder
    record=$(source_record "$pkg" "$ver") || { say "$pkg $ver is not in the archive's indexes"; exit 1; }
    folder=$(head -n 1 <<<"$record")
    mkdir -p "$dir"
    while read -r sum name; do
        case "$name" in *.dsc | *.asc) continue ;; esac
        say "downloading $name"
        /usr/lib/apt/apt-helper "${apt_opts[@]}" -qq download-file \
            "$mirror/$folder/$name" "$dir/$name" "SHA256:$sum" >&2
    done < <(tail -n +2 <<<"$record")
    touch "$dir/.fetched"
}

# Unpacks a fetched source package into the work folder as dpkg-source does (extra upstream
# tarballs "orig-NAME" go to the folder NAME) and applies Debian's patches.
unpack_source() {
    local pkg=$1 ver=$2 dir="$TB_WEB_CACHE/sources/$1_$2" out="$work/$1" part name
    mkdir -p "$out"
    tar -xf "$dir"/*.orig.tar.* -C "$out" --strip-components=1
    for part in "$dir"/*.orig-*.tar.*; do
        [ -e "$part" ] || continue
        name=${part##*.orig-}
        name=${name%%.tar.*}
        mkdir -p "$out/$name"
        tar -xf "$part" -C "$out/$name" --strip-components=1
    done
    tar -xf "$dir"/*.debian.tar.* -C "$out"
    if [ -f "$out/debian/patches/series" ]; then
        while read -r patch level; do
            case "$patch" in '' | '#'*) continue ;; esac
            patch -d "$out" -s -N "${level:--p1}" <"$out/debian/patches/$patch" >&2
        done <"$out/debian/patches/series"
    fi
}

common_flags="-O3 -DNDEBUG"
cmake_library() {
    local pkg=$1
    shift
    say "building $pkg"
    local log="$work/$pkg.log"
    if ! {
        emcmake cmake -S "$work/$pkg" -B "$work/$pkg/_build" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$stage" -DCMAKE_PREFIX_PATH="$stage" -DCMAKE_FIND_ROOT_PATH="$stage" \
            -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS_RELEASE="$common_flags" \
            -DCMAKE_CXX_FLAGS_RELEASE="$common_flags -fwasm-exceptions" "$@" &&
            cmake --build "$work/$pkg/_build" -j "$jobs" &&
            cmake --install "$work/$pkg/_build"
    } >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        say "building $pkg failed (whole log: $log)"
        exit 1
    fi
}

# The libraries install straight into their final folder (their CMake and pkg-config files record
# it); the folder counts only once it holds the ".complete" mark.
work="$TB_WEB_CACHE/work-$key"
stage="$prefix"
# What an interrupted build left behind goes first.
rm -rf "$TB_WEB_CACHE"/work-* "$prefix"
mkdir -p "$work" "$stage"
while read -r pkg ver _; do
    case "$pkg" in '' | '#'*) continue ;; esac
    fetch_source "$pkg" "$ver"
    unpack_source "$pkg" "$ver"
done <"$web/libraries.txt"

cmake_library libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
cmake_library freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_library libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
cmake_library libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVE=ON
cmake_library libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
cmake_library box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
cmake_library nlohmann-json3 -DJSON_BuildTests=OFF -DJSON_Install=ON
cmake_library recastnavigation -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
    -DRECASTNAVIGATION_EXAMPLES=OFF

# SDL's companion libraries write pkg-config files only for shared builds; the game's CMake finds
# them through pkg-config, as on Debian.
pkg_config_file() {
    cat >"$stage/lib/pkgconfig/$1.pc" <<PC
prefix=$stage
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1, static, for the browser build
Version: $2
Requires: sdl2
Libs: -L\${libdir} -l$1 ${3:-}
Cflags: -I\${includedir}/SDL2
PC
}
version_of() { awk -v p="$1" '$1 == p { split($2, v, "+"); print v[1] }' "$web/libraries.txt"; }
pkg_config_file SDL2_ttf "$(version_of libsdl2-ttf)" -lfreetype
pkg_config_file SDL2_mixer "$(version_of libsdl2-mixer)"
pkg_config_file SDL2_image "$(version_of libsdl2-image)"

cp "$web/libraries.txt" "$stage/libraries.txt"
touch "$stage/.complete"
rm -rf "$work"
say "ready in $prefix"
echo "$prefix"
