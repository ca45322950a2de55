#!/usr/bin/env bash
# --help (and -h) and --version of the three programs: the usage text or the version line on
# standard output, exit status 0, without BRAVIK, without a terminal and on a terminal whose TERM is
# unset or dumb (which bravset refuses otherwise), drawing no screen and touching no file. An
# unknown "--" option is a line on standard error and exit status 1 before any screen in
# bravset and bravhue; in bravik it is the parameter error, whatever else the line holds.
set -uo pipefail  # no -e: the tmux helpers let commands fail on purpose
source "$BBS_SOURCE_DIR/tests/e2e_lib.sh"
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
e2e_init gnu_options
fault_init gnu_options
trap '_fault_cleanup; _e2e_cleanup' EXIT
version=${BBS_VERSION:?}

work=$FAULT_TMP/work
make_work "$work"
# The lock file that a first run makes: the claim of the working directory finds it there.
(umask 0577 && : >"$work/.bravik.lock")
listing() { (cd "$work" && find . -printf '%p %s %T@\n' | sort); }
before=$(listing)

declare -A version_line=(
  [bravik]="bravik $version"
  [bravset]="bravset (bravik) $version"
  [bravhue]="bravhue (bravik) $version"
)
for program in bravik bravset bravhue; do
  for option in --help --version; do
    name="$program $option"
    # Through pipes, without any variable but PATH.
    status=0
    out=$(cd "$work" && env -i PATH="$PATH" "$BBS_BIN_DIR/$program" "$option" \
      2>"$FAULT_TMP/err" </dev/null) || status=$?
    e2e_expect_eq "$name: exit status" 0 "$status"
    e2e_expect_eq "$name: standard error" "" "$(cat "$FAULT_TMP/err")"
    if [[ $option == --help ]]; then
      e2e_expect_eq "$name: first line" "Usage: $program" "$(head -n 1 <<<"$out" | cut -d' ' -f1,2)"
      e2e_expect_contains "$name: the manual page" "$out" "man $program"
      [[ $program == bravhue ]] || e2e_expect_contains "$name: the variables" "$out" "BRAVIK "
    else
      e2e_expect_eq "$name: the version" "${version_line[$program]}" "$out"
    fi
    # In a terminal whose TERM knows no cursor, and whose TERM is unset: the same text, no
    # escape sequence, for bravset too.
    for term in dumb unset; do
      if [[ $term == dumb ]]; then set_term=(env TERM=dumb); else set_term=(env -u TERM); fi
      e2e_start "$work" -- "${set_term[@]}" BRAVIK="$work" "$BBS_BIN_DIR/$program" "$option"
      e2e_wait_exit 20 || e2e_fail "$name, TERM $term: did not end"
      e2e_expect_eq "$name, TERM $term: exit status" 0 "$(e2e_status)"
      # From the start of the history: bravik's usage is taller than the pane.
      _e2e_tmux capture-pane -p -S - -t e2e | sed '/^PROMPT\$/,$d' >"$FAULT_TMP/shown"
      e2e_expect_eq "$name, TERM $term: the text" "$out" "$(cat "$FAULT_TMP/shown")"
    done
  done
done
e2e_expect_eq "the working directory after the answers" "$before" "$(listing)"

# -h is --help, in each program.
for program in bravik bravset bravhue; do
  status=0
  out=$(cd "$work" && env -i PATH="$PATH" "$BBS_BIN_DIR/$program" -h 2>"$FAULT_TMP/err" </dev/null) ||
    status=$?
  e2e_expect_eq "$program -h: exit status" 0 "$status"
  e2e_expect_eq "$program -h: the usage" "$(env -i PATH="$PATH" "$BBS_BIN_DIR/$program" --help)" "$out"
  e2e_expect_eq "$program -h: standard error" "" "$(cat "$FAULT_TMP/err")"
done

# Unknown options.
for program in bravset bravhue; do
  for option in --frob --help=x; do
    status=0
    out=$(env BRAVIK="$work" TERM=dumb "$BBS_BIN_DIR/$program" --help "$option" \
      2>"$FAULT_TMP/err" </dev/null) || status=$?
    e2e_expect_eq "$program $option: exit status" 1 "$status"
    e2e_expect_eq "$program $option: no screen" "" "$out"
    e2e_expect_eq "$program $option: standard error" \
      "$program: unknown option $option; $program --help lists the options" "$(cat "$FAULT_TMP/err")"
  done
done
status=0
out=$(env BRAVIK="$work" "$BBS_BIN_DIR/bravik" --frob /2 --help 2>"$FAULT_TMP/err" </dev/null) ||
  status=$?
e2e_expect_eq "bravik --frob: exit status" 1 "$status"
e2e_expect_contains "bravik --frob: the screen" "$out" "Parameter error! Please, type BRAVIK /?"
e2e_expect_eq "bravik --frob: standard error" \
  "bravik: unknown option --frob; bravik --help lists the options" "$(cat "$FAULT_TMP/err")"
e2e_expect_eq "the working directory after the unknown options" "$before" "$(listing)"
e2e_finish
