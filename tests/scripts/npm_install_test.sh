#!/usr/bin/env bash
# scripts/lib/web-site.sh's npm_install runs npm only when the lockfile or the manifest changed
# since the last install that succeeded, with npm replaced by a stand-in that counts its runs.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/lib/common.sh"
source "$root/scripts/lib/web-site.sh"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
npm_fails=0
npm() {
    echo ran >>"$dir/runs"
    [ $npm_fails = 0 ] || return 1
    rm -rf node_modules && mkdir node_modules
}
runs() { wc -l <"$dir/runs" 2>/dev/null || echo 0; }

printf '{"name": "t"}\n' >"$dir/package.json"
printf '{"lockfileVersion": 3}\n' >"$dir/package-lock.json"
# Each step: what is done before npm_install, and how many times npm has run after it.
steps=(
    ':|1'
    ':|1'
    'touch "$dir/package-lock.json"|1'
    'printf "{\"lockfileVersion\": 3, \"packages\": {}}\n" >"$dir/package-lock.json"|2'
    ':|2'
    'printf "{\"name\": \"u\"}\n" >"$dir/package.json"|3'
    'rm -rf "$dir/node_modules"|4'
    'npm_fails=1; printf "{}\n" >"$dir/package-lock.json"|5'
    'npm_fails=0|6'
    ':|6'
)
for step in "${steps[@]}"; do
    eval "${step%|*}"
    npm_install "$dir" 2>/dev/null
    [ "$(runs)" = "${step##*|}" ] || {
        echo "FAIL: after '${step%|*}' npm has run $(runs) times, not ${step##*|}"
        failed=1
    }
done
[ $failed = 0 ] && echo "npm_install: npm ran only when the lockfile or the manifest changed"
exit $failed
