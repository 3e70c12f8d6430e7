# Sourced by the browser build's scripts: where the cache lives and how Debian's emscripten runs
# from it. The cache sits outside the clone so that every clone, rebuild and CI run shares it.
TB_WEB_CACHE=${TB_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tank-battle-web}
TB_EMSCRIPTEN_VERSION=$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || emcc -dumpversion)
# The packaged system-library cache is read-only and frozen; emcc needs a writable copy of its own
# to add the variants the game links (wasm exceptions).
export EM_CACHE="$TB_WEB_CACHE/emscripten-$TB_EMSCRIPTEN_VERSION"
export EM_FROZEN_CACHE=0
# emcc's optimiser passes run under node and look for acorn among Debian's node modules.
export NODE_PATH=/usr/share/nodejs

tb_prepare_emscripten_cache() {
    if [ ! -f "$EM_CACHE/.copied" ]; then
        mkdir -p "$TB_WEB_CACHE"
        rm -rf "$EM_CACHE.tmp"
        cp -a /usr/share/emscripten/cache "$EM_CACHE.tmp"
        touch "$EM_CACHE.tmp/.copied"
        rm -rf "$EM_CACHE"
        mv "$EM_CACHE.tmp" "$EM_CACHE"
    fi
}
