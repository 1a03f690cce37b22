# Sourced by scripts/web: Pellowind's own sources for the licences, as they were built.

# pellowind_sources FILE: our own sources as built, the build scripts with them, as a .tar.gz of
# one folder, pellowind/: the commit checked out, with COMMIT naming it and, when the tree differs
# from it, uncommitted.diff, every change and every file not yet committed (but those git ignores),
# which `git apply` puts back. A tree that is no git checkout (these sources unpacked) goes as it is,
# its COMMIT and diff with it, without its build folders.
pellowind_sources() {
    local file=$1 notes
    if ! git -C "$PROJECT_ROOT" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        tar -czf "$file" -C "$(dirname "$PROJECT_ROOT")" --exclude='build*' --exclude=node_modules \
            --transform="s|^$(basename "$PROJECT_ROOT")|pellowind|" "$(basename "$PROJECT_ROOT")"
        return
    fi
    notes=$(mktemp -d)
    git -C "$PROJECT_ROOT" rev-parse HEAD >"$notes/COMMIT"
    local extra=(--add-file="$notes/COMMIT")
    # A copy of the index, so that the untracked files join the diff without touching the real one.
    cp "$(git -C "$PROJECT_ROOT" rev-parse --absolute-git-dir)/index" "$notes/index" 2>/dev/null || true
    GIT_INDEX_FILE="$notes/index" git -C "$PROJECT_ROOT" add -A
    GIT_INDEX_FILE="$notes/index" git -C "$PROJECT_ROOT" diff --cached --binary HEAD \
        >"$notes/uncommitted.diff"
    if [ -s "$notes/uncommitted.diff" ]; then
        echo "The tree differs from its commit: its sources carry uncommitted.diff" >&2
        extra+=(--add-file="$notes/uncommitted.diff")
    fi
    git -C "$PROJECT_ROOT" archive --format=tar.gz --prefix=pellowind/ "${extra[@]}" -o "$file" HEAD
    rm -rf "$notes"
}
