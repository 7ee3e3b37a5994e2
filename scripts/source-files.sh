# Sourced by the include checks: source_files NAME ROOT FOLDER... goes to ROOT and fills the array `files`
# with the .h and .cpp files under those of the FOLDERs that exist, sorted; exits 2 when none exists.
source_files() {
    local name=$1 root=$2 folder
    shift 2
    cd "$root"
    local folders=()
    for folder in "$@"; do
        [ -d "$folder" ] && folders+=("$folder")
    done
    if [ ${#folders[@]} -eq 0 ]; then
        echo "$name: no source folders under $root" >&2
        exit 2
    fi
    files=()
    local file
    while IFS= read -r -d '' file; do
        files+=("$file")
    done < <(find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
}
