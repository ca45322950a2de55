#!/usr/bin/env bash
# Runs as root where another user may write a directory on the way to what the run makes: that
# user's link there, to a directory only root may write, is not followed by what root makes.
#
# - The web page, fragment and feeds of bravik (--html, --html-fragment, --atom, --json-feed):
#   their directory is found under the rule for links and held, as the copy directory is: the
#   other user's link in place of the web directory, leading to a root-only directory, stops the
#   run with "Path/File access error." before anything is written, and nothing is made there;
#   the other user's link to a directory of their own is followed.
# - bravset creating a missing copy directory (item 5, "y" to create it): the directory is made
#   in the directory found under the rule for links, never through the other user's link to a
#   root-only directory (the editor stops with "Path/File access error."); the other user's link
#   to a directory of their own is followed.
#
# The other user is a user id that no account holds, taken by setpriv; without root (or setpriv)
# every case is skipped.
set -uo pipefail
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
fault_init planted_directory_links
other=$FAULT_OTHER_UID

fault_need_other_user
rootonly=$FAULT_TMP/rootonly
mkdir -m 0700 "$rootonly"
# A directory of the board's group, which the other user may write.
shared=$FAULT_TMP/shared
mkdir -p "$shared/theirs"
chown "0:$other" "$shared"
chmod 2775 "$shared"
chown "$other:$other" "$shared/theirs"
as_other ln -s "$rootonly" "$shared/box"
as_other ln -s "$shared/theirs" "$shared/own"
nothing_in_rootonly() { # WHAT
  local made
  made=$(find "$rootonly" -mindepth 1 -printf '%f ')
  [[ -z $made ]] || fault_fail "$1: root made [$made] in the root-only directory"
}

# --- bravik's web page and feeds in a web directory that the other user replaced by a link.
work=$FAULT_TMP/run
make_work "$work"
surfaces() { # DIR
  printf '%s\n' --html="$1/news.html" --html-fragment="$1/frag.html" --atom="$1/news.atom" \
    --json-feed="$1/news.json"
}
mapfile -t options < <(surfaces "$shared/box")
run_program bravik "$work" /2 "${options[@]}"
expect_stop "web files through another user's link" "Path/File access error."
grep -qF "$shared/box/news.html: a symbolic link of another user, not followed" <<<"$screen" ||
  fault_fail "web files through another user's link: standard error does not say why:"$'\n'"$screen"
nothing_in_rootonly "web files through another user's link"
mapfile -t options < <(surfaces "$shared/own")
run_program bravik "$work" /2 "${options[@]}"
[[ $status -eq 0 && -s $shared/theirs/news.json ]] ||
  fault_fail "web files through the other user's link to their own directory: status $status:" \
    $'\n'"$screen"

# --- bravset creates the copy directory: item 5, the directory, Enter, "y" to create it, then
# Esc and "y" to save.
create_keys() { printf '\\x1b[B\\x1b[B\\x1b[B\\x1b[B\\r%s\\ry\\x1by' "$1"; }
work=$FAULT_TMP/editor
make_work "$work"
FAULT_KEYS=$(create_keys "$shared/box/text") run_program bravset "$work"
expect_stop "bravset creating a directory through another user's link" "Path/File access error."
nothing_in_rootonly "bravset creating a directory through another user's link"
FAULT_KEYS=$(create_keys "$shared/own/text") run_program bravset "$work"
[[ $status -eq 0 && -d $shared/theirs/text ]] ||
  fault_fail "bravset through the other user's link to their own directory: status $status," \
    "no directory made:"$'\n'"$screen"

fault_finish
