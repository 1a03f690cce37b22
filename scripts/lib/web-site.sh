# The converter page as a static site: assembled from web/, the engine's entry and the help into
# one folder that any static web server can serve, each file beside its precompressed copies, and
# served here as a static host serves it. Sourced by scripts/web after common.sh.

WEB_SITE_PACKAGES=(librsvg2-bin imagemagick brotli)
# The page's tests: Debian's Chromium (driven by Playwright from npm), WebKitGTK's driver through
# Selenium on Debian's python3, under Xvfb.
WEB_TEST_PACKAGES=(chromium webkit2gtk-driver python3-selenium xvfb xauth)

# The files the service worker caches: every file of the site but the worker itself, the
# precompressed copies, and what the page never loads (licences/, with the sources kept for the
# licences, which scripts/web puts beside the site).
site_cached_files() {
    local site=$1
    (cd "$site" && find . -type f ! -name sw.js ! -name '*.gz' ! -name '*.br' \
        ! -path './licences/*' | sed 's|^\./||' | LC_ALL=C sort)
}

# The icons of the manifest, made from the program's own: plain ones with a small margin, and
# maskable ones with the drawing inside the circle a launcher may cut out. Written without dates,
# so that the same drawing gives the same bytes and the site's version stays the same.
make_site_icons() {
    local out=$1 svg=$PROJECT_ROOT/app/pellowind.svg size inner
    mkdir -p "$out"
    cp "$svg" "$out/pellowind.svg"
    for size in 192 512; do
        inner=$((size * 7 / 8))
        rsvg-convert -w "$inner" -h "$inner" "$svg" -o "$out/tmp.png"
        convert "$out/tmp.png" -background none -gravity center -extent "${size}x${size}" \
            -define png:exclude-chunks=date,time -strip "$out/pellowind-$size.png"
        inner=$((size * 3 / 5))
        rsvg-convert -w "$inner" -h "$inner" "$svg" -o "$out/tmp.png"
        convert "$out/tmp.png" -background '#f4f2ef' -gravity center -extent "${size}x${size}" \
            -alpha remove -define png:exclude-chunks=date,time -strip \
            "$out/pellowind-maskable-$size.png"
    done
    rm -f "$out/tmp.png"
}

# The site's version, made from the contents of every file the service worker caches: any change
# to any of them makes a new version, and an unchanged site keeps its version.
site_version() {
    local site=$1
    (cd "$site" && site_cached_files . | xargs sha256sum | sha256sum | cut -c1-16)
}

# version_site SITE_DIR: every file the page loads moved into v/VERSION/, so that each version's
# files have names of their own (a tab keeps running one version while another takes the next, and
# a host may cache them for good), with index.html pointing there; what must keep its address stays
# at the top: index.html, the manifests and their icons, and the licences. Then the service worker
# with the version and its list of files. Prints the version.
version_site() {
    local site=$1 version entry list
    version=$(site_version "$site")
    mkdir -p "$site/v/$version"
    for entry in "$site"/* ; do
        case $(basename "$entry") in
            index.html | manifest*.webmanifest | icons | licences | v) ;;
            *) mv "$entry" "$site/v/$version/" ;;
        esac
    done
    # The page's own scripts and style sheets (relative addresses of .js and .css files).
    sed -i -E "s#(href|src)=\"([a-z][a-z0-9_-]*\.(js|css))\"#\\1=\"v/$version/\\2\"#g" "$site/index.html"
    list=$(cd "$site" && site_cached_files . | sed 's|^index\.html$|./|' | sed "s|.*|'&'|" | paste -sd, -)
    sed -e "s|@VERSION@|$version|" -e "s|\[@FILES@\]|[$list]|" "$WEB_SOURCE/sw.js" >"$site/sw.js"
    echo "$version"
}

# Beside each text file its gzip copy and, where Debian's brotli is installed, its brotli copy,
# at the strongest settings, as a static host serves them without compressing each request.
precompress_site() {
    local site=$1 file
    while IFS= read -r -d '' file; do
        gzip -9 -n -k -f "$file"
        if command -v brotli >/dev/null; then
            brotli -q 11 -k -f "$file"
        fi
    done < <(find "$site" -type f \( -name '*.html' -o -name '*.css' -o -name '*.js' \
        -o -name '*.mjs' -o -name '*.json' -o -name '*.webmanifest' -o -name '*.svg' \
        -o -name '*.wasm' -o -name '*.txt' \) ! -path "$site/licences/*" -print0)
}

# assemble_site BUILD_WEB_DIR [SITE_DIR]: SITE_DIR (BUILD_WEB_DIR/site unless told) from the page's
# files (web/, or PELLOWIND_WEB_SOURCE), the engine's entry and the box names built in
# BUILD_WEB_DIR (the form's rows made from those names), the engine's client from web/engine/, the
# icons, the help and the service worker, versioned (version_site).
assemble_site() {
    local build=$1 site=${2:-$1/site} entry file version
    WEB_SOURCE=${PELLOWIND_WEB_SOURCE:-$PROJECT_ROOT/web}
    ensure_packages "${WEB_SITE_PACKAGES[@]}"
    rm -rf "$site"
    mkdir -p "$site/engine"
    for file in index.html style.css help.css noscript.css manifest.webmanifest "$WEB_SOURCE"/*.js; do
        file=$(basename "$file")
        # The worker is written below; the page's texts for lupdate are never loaded.
        case $file in
            sw.js | page_texts.js) ;;
            *) cp "$WEB_SOURCE/$file" "$site/" ;;
        esac
    done
    cp "$WEB_SOURCE"/engine/*.js "$site/engine/"
    for file in pellowind-engine.js pellowind-engine.wasm box-names.js; do
        # Never from a site assembled before, which has copies of them.
        entry=$(find "$build" -path "$site" -prune -o -path "$build/site" -prune -o -name "$file" -type f \
            -print -quit)
        [ -n "$entry" ] || { echo "assemble_site: no $file in $build" >&2; return 1; }
        cp "$entry" "$site/engine/"
    done
    # The form's rows, from the page's one row and those names.
    python3 "$PROJECT_ROOT/scripts/lib/web-form-rows.py" "$site"
    make_site_icons "$site/icons"
    if [ -f "$PROJECT_ROOT/scripts/lib/web-help.sh" ]; then
        source "$PROJECT_ROOT/scripts/lib/web-help.sh"
        assemble_help "$site" "$build"
    fi
    version=$(version_site "$site")
    precompress_site "$site"
    echo "Site: $site (version $version)"
}

# serve_site SITE_DIR [--nginx] [PORT] [PATH]: serves the folder at http://localhost:PORT/PATH
# (8080 and / unless told; PATH such as /tools/pellowind/) until stopped: as a static host does
# (scripts/lib/static-server.mjs: precompressed files with their Content-Encoding, the usual
# types, application/wasm, the security headers), or with --nginx through Debian's nginx with the
# configuration shipped for it (web/hosting/nginx.conf), run from a prefix of its own.
serve_site() {
    local site=$1 server=static-server.mjs
    shift
    if [ "${1:-}" = --nginx ]; then
        server=nginx-server.mjs
        ensure_nginx
        shift
    fi
    local port=${1:-8080} path=${2:-/}
    case $path in
        /*/ | /) ;;
        *) echo "serve_site: PATH must start and end with / (such as /tools/pellowind/)" >&2; return 2 ;;
    esac
    node "$PROJECT_ROOT/scripts/lib/$server" "$site" "$port" "$path"
}

# Debian's nginx with the module for the .br copies, installed when missing. Its installation may
# start the package's own service: stopped again, since the site is served by our own instance
# only (our configuration, logs and temporary files in a prefix of our own).
WEB_NGINX_PACKAGES=(nginx libnginx-mod-http-brotli-static)
ensure_nginx() {
    local had_nginx=yes
    dpkg-query -W -f='${Status}' nginx 2>/dev/null | grep -q 'install ok installed' || had_nginx=no
    ensure_packages "${WEB_NGINX_PACKAGES[@]}"
    if [ $had_nginx = no ] && [ -s /run/nginx.pid ] && kill -0 "$(cat /run/nginx.pid)" 2>/dev/null; then
        local sudo=()
        [ "$(id -u)" -eq 0 ] || sudo=(sudo)
        "${sudo[@]}" invoke-rc.d nginx stop || "${sudo[@]}" kill -QUIT "$(cat /run/nginx.pid)"
    fi
}

# npm_install DIR: the packages DIR's lockfile names, as the lockfile has them, only when the
# lockfile or the manifest changed since the last install. npm's own copy in node_modules is written
# in another form than the lockfile and never equals it, so the install keeps a copy of its own.
npm_install() {
    local dir=$1 installed=$1/node_modules/.pellowind-installed-from
    if ! [ -f "$installed" ] ||
        ! cat "$dir/package.json" "$dir/package-lock.json" | cmp -s - "$installed"; then
        (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error) || return 1
        cat "$dir/package.json" "$dir/package-lock.json" >"$installed"
    fi
}

# test_site SITE_DIR: the page in Chromium (the form, layouts, accessibility, offline, help and
# languages, its policy and edges), then the smoke test in WebKit. Screenshots go to build-web/screenshots.
test_site() {
    local site=$1
    ensure_packages "${WEB_TEST_PACKAGES[@]}"
    ensure_nginx
    npm_install "$PROJECT_ROOT/tests/web"
    # The whole suite behind the project's own static server at the root of a host (it sends the
    # headers a host should add), then, behind Debian's nginx with the shipped configuration at
    # the root and in a folder, the tests of what the server and the address shape: the engine's
    # files and the form, the policy, the help and the translations fetched, the address,
    # offline use and updates. A test that waits on the page forever fails after two minutes
    # instead of holding the run.
    local -a served=(form edges help-languages address-history offline update)
    local server base
    for server in static:/ nginx:/ nginx:/tools/pellowind/; do
        base=${server#*:}
        server=${server%%:*}
        local -a files=("$PROJECT_ROOT"/tests/web/*.test.mjs)
        if [[ $server != static ]]; then
            files=("${served[@]/#/$PROJECT_ROOT/tests/web/}")
            files=("${files[@]/%/.test.mjs}")
        fi
        echo "The page's tests, served by $server at $base: ${#files[@]} files"
        PELLOWIND_SITE=$site PELLOWIND_SERVER=$server PELLOWIND_BASE=$base \
            node --test --test-concurrency=1 --test-timeout=120000 "${files[@]}"
    done
    PELLOWIND_SITE=$site xvfb-run -a /usr/bin/python3 "$PROJECT_ROOT/tests/web/webkit_smoke.py"
}

# bench_site SITE_DIR: Lighthouse five times with the medians, the sizes as served, and the time
# from Enter to the texts; figures only, nothing passes or fails on them.
bench_site() {
    local site=$1
    ensure_packages "${WEB_TEST_PACKAGES[@]}"
    npm_install "$PROJECT_ROOT/bench/web"
    CHROME_PATH=/usr/bin/chromium node "$PROJECT_ROOT/bench/web/page-bench.mjs" "$site" 5
}
