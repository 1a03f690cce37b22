# The page's help and languages, for the site assembly: sourced, then `assemble_help SITE_DIR`
# after the page's own files (the manifest among them) are in SITE_DIR.

# assemble_help SITE_DIR [BUILD_WEB_DIR]: each language's help topics with their pictures, each
# language's texts and the translated manifests, made from the help files and the .ts files as they
# are now.
assemble_help() {
    local site=$1 build=${2:-$(dirname "$1")}
    # The help files' reader of the web build (the one the site lies in unless told), the one the
    # window reads them with.
    PELLOWIND_HELP_TOPICS="node --no-experimental-fetch $build/pellowind-help-topics.js" \
        python3 "$(dirname "${BASH_SOURCE[0]}")/web-help.py" "$site"
}
