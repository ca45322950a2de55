#!/usr/bin/env bash
# Holds bravik(1) to the program: the options its OPTIONS section lists must be exactly those of
# the help screen, each with the help screen's own explanation, its SYNOPSIS must name the options
# of the help screen's syntax line, and what the page says about the command line (the three help
# requests, either case, the first three words, the order of the layouts, the messages and the
# exit status) must be what bravik does. bravik runs with standard output a pipe, so its final
# screen arrives as plain text.
set -euo pipefail
: "${BBS_BIN_DIR:?BBS_BIN_DIR must name the build directory}"
: "${BBS_SOURCE_DIR:?BBS_SOURCE_DIR must name the source directory}"
bravik=$BBS_BIN_DIR/bravik
page=$BBS_BIN_DIR/man/bravik.1

source "$BBS_SOURCE_DIR/tests/e2e_lib.sh"
E2E_NAME=help_options

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The text of one section of the page as "tag<TAB>body" lines, one for each .TP entry, with the
# font requests and escapes the page uses turned into the characters they show.
section_entries() {
  awk -v want="$1" '
    function unquote_args(rest,   n, j, a, out) {
      n = 0
      while (length(rest) > 0) {
        if (substr(rest, 1, 1) == "\"") {
          j = index(substr(rest, 2), "\"")
          if (j == 0) { a = substr(rest, 2); rest = "" }
          else { a = substr(rest, 2, j - 1); rest = substr(rest, j + 2) }
        } else {
          j = match(rest, /[ \t]/)
          if (j == 0) { a = rest; rest = "" }
          else { a = substr(rest, 1, j - 1); rest = substr(rest, j) }
        }
        args[++n] = a
        sub(/^[ \t]+/, "", rest)
      }
      return n
    }
    function to_text(line,   request, rest, n, i, sep, out) {
      if (line ~ /^\.\\"/) return ""
      if (line ~ /^\./) {
        request = line; sub(/[ \t].*$/, "", request)
        if (request !~ /^\.(B|I|BR|RB|BI|IB|IR|RI)$/) return ""
        rest = substr(line, length(request) + 1); sub(/^[ \t]+/, "", rest)
        n = unquote_args(rest)
        sep = (request ~ /^\.(B|I)$/) ? " " : ""
        out = ""
        for (i = 1; i <= n; i++) out = out (i > 1 ? sep : "") args[i]
        line = out
      }
      gsub(/\\\(lq|\\\(rq/, "\"", line)
      gsub(/\\-/, "-", line)
      gsub(/\\&/, "", line)
      gsub(/\\f[BIRP]/, "", line)
      gsub(/\\e/, "\\\\", line)
      return line
    }
    function flush() { if (tag != "") print tag "\t" body; tag = ""; body = "" }
    /^\.SH / { if (inside) { flush(); exit } inside = ($0 == ".SH " want); next }
    !inside { next }
    /^\.T[PQ]/ { flush(); expect_tag = 1; next }
    /^\.(PP|LP|P|IP|SS)( |$)/ { flush(); next }
    {
      text = to_text($0)
      if (expect_tag) { tag = text; expect_tag = 0 }
      else if (tag != "") body = body " " text
    }
    END { flush() }
  ' "$page"
}

# The whole text of one section, blanks squeezed.
section_text() {
  awk -v want="$1" '
    /^\.SH / { if (inside) exit; inside = ($0 == ".SH " want); next }
    inside { print }
  ' "$page" | sed -e 's/^\.[A-Z]* *//' -e 's/"//g' -e 's/\\-/-/g' | tr -s ' \t\n' '   '
}

squeeze() { tr -s ' \t' '  ' <<<"$1" | sed -e 's/^ //' -e 's/ $//'; }

run_bravik() { # BRAVIK value, then the arguments; sets out and status
  status=0
  out=$(env BRAVIK="$1" "$bravik" "${@:2}" </dev/null 2>&1) || status=$?
}

# --- The help screen against OPTIONS and SYNOPSIS -------------------------------------------------
run_bravik "$work" '/?'
help=$out
[[ $status -eq 0 ]] || fail "bravik /? ended with status $status, not 0"
help_rows=$(sed -n 's|^   \(/[^ ]*\)   \(.*\)$|\1\t\2|p' <<<"$help")
if [[ -z $help_rows ]]; then
  fail "bravik /? shows no option rows; its screen was:"$'\n'"$help"
fi

man_entries=$(section_entries OPTIONS)
man_options=$(cut -f1 <<<"$man_entries" | grep -E '^/[A-Z0-9]$' | sort || true)
help_options=$(cut -f1 <<<"$help_rows" | sort)
if [[ $man_options != "$help_options" ]]; then
  fail "bravik.1 OPTIONS lists [${man_options//$'\n'/ }], the help screen [${help_options//$'\n'/ }]"
fi

while IFS=$'\t' read -r option explanation; do
  [[ -n $option ]] || continue
  body=$(awk -F'\t' -v o="$option" '$1 == o { print $2 }' <<<"$man_entries")
  body=$(squeeze "$body")
  explanation=$(squeeze "$explanation")
  [[ $body == *"$explanation"* ]] ||
    fail "bravik.1 OPTIONS entry of $option lacks the help text \"$explanation\" (it reads: $body)"
done <<<"$help_rows"

syntax_line=$(grep -m1 '^Syntax:' <<<"$help" || true)
help_syntax=$(grep -oE '/[A-Z0-9]' <<<"$syntax_line" | sort -u)
man_syntax=$(section_text SYNOPSIS | grep -oE '/[A-Z0-9]' | sort -u)
[[ -n $help_syntax ]] || fail "bravik /? shows no syntax line with options"
[[ $man_syntax == "$help_syntax" ]] ||
  fail "bravik.1 SYNOPSIS names [${man_syntax//$'\n'/ }], the help syntax line [${help_syntax//$'\n'/ }]"

# --- The three help requests give the same screen -----------------------------------------------
for request in '?' '-?'; do
  run_bravik "$work" "$request"
  [[ $status -eq 0 && $out == "$help" ]] ||
    fail "bravik $request (status $status) does not show the screen of bravik /?"
done

# --- Command-line errors: message in the status field, listed in DIAGNOSTICS, status 1 ----------
diagnostics=$(section_entries DIAGNOSTICS | cut -f1)
error_cases=(
  # arguments|message
  "|Parameter missing! Please, type BRAVIK /?"
  "/P|Parameter error! Please, specify the output mode."
  "/p|Parameter error! Please, specify the output mode."
  "/1/P|Parameter error! Please, type BRAVIK /?"
  "/6 /P|Parameter error! Please, type BRAVIK /?"
  "/P /X /Y /1|Parameter error! Please, type BRAVIK /?"
)
for case in "${error_cases[@]}"; do
  IFS='|' read -r arguments message <<<"$case"
  read -r -a words <<<"$arguments"
  run_bravik "$work" "${words[@]}"
  [[ $status -eq 1 ]] || fail "bravik $arguments ended with status $status, not 1"
  [[ $out == *"$message"* ]] || fail "bravik $arguments does not show \"$message\":"$'\n'"$out"
  grep -qxF -- "$message" <<<"$diagnostics" || fail "bravik.1 DIAGNOSTICS lacks \"$message\""
done

status=0
out=$(env -u BRAVIK "$bravik" /2 </dev/null 2>&1) || status=$?
message="Environment buffer was not defined."
[[ $status -eq 1 && $out == *"$message"* ]] ||
  fail "bravik without BRAVIK (status $status) does not stop with \"$message\""
grep -qxF -- "$message" <<<"$diagnostics" || fail "bravik.1 DIAGNOSTICS lacks \"$message\""

# --- A run: the first layout in the order /1../5 wins, /p in lower case is the printer echo -----
printf '%s\r\n' '0;1;34' 40 '0;1;32' 42 '0;0;37' 40 "$work" '0;1;33' 44 >"$work/BRAVIK.CFG"
printf 'First item|1 May\r\nA body line.\r\n' >"$work/NEWS.TXT"
: >"$work/printer"
export BRAVIK_PRINTER=$work/printer
run_bravik "$work" /3 /p /1
[[ $status -eq 0 && $out == *"Completed!"* ]] ||
  fail "bravik /3 /p /1 (status $status) did not complete:"$'\n'"$out"
# The sprocket-hole strip "│ o │" of the continuous form, in code page 437.
grep -q $'\xb3 o \xb3' "$work/NEWS.ASC" 2>/dev/null ||
  fail "bravik /3 /p /1 did not make a continuous form bulletin"
grep -q 'Initializing printer' "$work/printer" ||
  fail "bravik /3 /p /1 printed nothing: /p did not switch on the printer"

if ((E2E_FAILURES > 0)); then
  echo "$E2E_FAILURES help and option check(s) failed" >&2
  exit 1
fi
echo "bravik.1 options, synopsis and diagnostics match bravik: all checks passed"
