#!/usr/bin/env bash
# Pellowind's sources as the web build ships them for the licences (scripts/lib/sources.sh), from a
# small repository of its own: a clean tree gives its commit and no diff; a changed one, with a new
# file and an ignored one, gives a diff that turns the commit into the tree as it was (the ignored
# file left out), and the repository's own index stays as it was.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/lib/sources.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

PROJECT_ROOT=$work/tree
mkdir -p "$PROJECT_ROOT/scripts"
cd "$PROJECT_ROOT" || exit 1
git init -q
printf 'build*/\n' >.gitignore
printf 'one\n' >kept.txt
printf 'echo old\n' >scripts/build
git add -A
git -c user.name=test -c user.email=test@example.org commit -qm first
commit=$(git rev-parse HEAD)

pellowind_sources "$work/clean.tar.gz" 2>/dev/null
mkdir "$work/clean"
tar -xzf "$work/clean.tar.gz" -C "$work/clean"
[ "$(cat "$work/clean/pellowind/COMMIT" 2>/dev/null)" = "$commit" ] ||
    fail "a clean tree's sources do not name $commit"
[ ! -e "$work/clean/pellowind/uncommitted.diff" ] || fail "a clean tree's sources carry a diff"

printf 'echo new\n' >scripts/build
printf 'two\n' >added.txt
git add added.txt # staged, and then changed again: the tree counts, not the index
printf 'three\n' >added.txt
printf 'new, never added\n' >untracked.txt
mkdir -p build && printf 'built\n' >build/ignored.o
rm kept.txt
status_before=$(git status --porcelain)
pellowind_sources "$work/dirty.tar.gz" 2>/dev/null
[ "$(git status --porcelain)" = "$status_before" ] || fail "making the sources changed the index"

mkdir "$work/dirty"
tar -xzf "$work/dirty.tar.gz" -C "$work/dirty"
shipped=$work/dirty/pellowind
[ "$(cat "$shipped/COMMIT" 2>/dev/null)" = "$commit" ] || fail "a changed tree's sources do not name $commit"
[ -s "$shipped/uncommitted.diff" ] || fail "a changed tree's sources carry no diff"
mv "$shipped/COMMIT" "$shipped/uncommitted.diff" "$work/"
(cd "$shipped" && git apply "$work/uncommitted.diff") || fail "the diff does not apply to the commit"
# The tree as built, but what git ignores.
rm -rf build
diff -r "$shipped" "$PROJECT_ROOT" --exclude=.git >"$work/differences" ||
    fail "the commit with its diff is not the tree as built: $(cat "$work/differences")"

[ $failed = 0 ] && echo "sources: the commit named, and the diff that gives the tree as built"
exit $failed
