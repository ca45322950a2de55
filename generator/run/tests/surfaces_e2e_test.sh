#!/usr/bin/env bash
# What bravik makes beside the bulletin on the real program: the UTF-8 twin (as iconv reads
# NEWS.ANS), its copy under the board's name, the feeds as Python's feedparser and json modules
# read them (ids that stay through runs and edits, the days of the items, the day an undated item
# first appeared kept from the feed being replaced), the web page's files; none of them from
# --check or --preview, and a run that fails leaves every one as it was. The bulletin itself is
# the same with them as without.
set -euo pipefail

bin=${BBS_BIN_DIR:?BBS_BIN_DIR names the build directory}
source_dir=${BBS_SOURCE_DIR:?BBS_SOURCE_DIR names the source tree}
source "$source_dir/tests/faults/fault_lib.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python=/usr/bin/python3

E2E_NAME=surfaces

work=$scratch/work
web=$scratch/web
make_work "$work"
mkdir -p "$web"
surfaces=(--utf8 "--html=$web/news.html" "--html-fragment=$web/news-fragment.html"
  "--atom=$web/news.atom" "--json-feed=$web/news.json")

# Runs bravik with the arguments on the day given; fails the check unless it completes.
run_on() { # DAY ARG...
  local day=$1 status=0 screen
  shift
  screen=$(BRAVIK=$work BRAVIK_TODAY=$day "$bin/bravik" "$@" </dev/null 2>"$scratch/stderr") ||
    status=$?
  { [[ $status -eq 0 ]] && grep -q 'Completed!' <<<"$screen"; } ||
    fail "bravik $* on $day ended with status $status: $screen $(cat "$scratch/stderr")"
}

# The bulletin is the same with the surfaces as without them.
run_on 2026-06-15 /2
cp "$work/NEWS.ANS" "$scratch/plain-run.ans"
cp "$work/NEWS.ASC" "$scratch/plain-run.asc"
[[ ! -e $work/NEWS.UTF8.ANS ]] || fail "a run without --utf8 made NEWS.UTF8.ANS"
run_on 2026-06-15 /2 "${surfaces[@]}" --site=https://bbs.example.org/
cmp -s "$work/NEWS.ANS" "$scratch/plain-run.ans" || fail "the surfaces changed NEWS.ANS"
cmp -s "$work/NEWS.ASC" "$scratch/plain-run.asc" || fail "the surfaces changed NEWS.ASC"

# The twin is NEWS.ANS as iconv reads code page 437, in the working and the copy directory.
iconv -f CP437 -t UTF-8 "$work/NEWS.ANS" >"$scratch/iconv.ans"
cmp -s "$work/NEWS.UTF8.ANS" "$scratch/iconv.ans" || fail "NEWS.UTF8.ANS is not NEWS.ANS in UTF-8"
cmp -s "$work/board/NEWS.UTF8.ANS" "$work/NEWS.UTF8.ANS" || fail "the twin was not copied"
head -c 15 "$web/news-fragment.html" | grep -qx '<!--News-->' || fail "the fragment's first line"
grep -q '^<!DOCTYPE html>$' "$web/news.html" || fail "the page is no HTML5 page"

# The feeds as real parsers read them: the three items that show on 2026-06-15, in order.
check_feeds() { # EXPECTED (lines "title|day" of the entries)
  "$python" - "$web/news.atom" "$web/news.json" "$1" <<'PY' || fail "the feeds (see above)"
import datetime, json, sys
import feedparser

atom_path, json_path, expected = sys.argv[1], sys.argv[2], sys.argv[3]
want = [tuple(line.split("|")) for line in expected.splitlines() if line]
problems = []
atom = feedparser.parse(atom_path)
if atom.bozo:
    problems.append("Atom: %r" % atom.bozo_exception)
if atom.version != "atom10":
    problems.append("Atom: version %r" % atom.version)
got = [(e.title, e.updated[:10]) for e in atom.entries]
if got != want:
    problems.append("Atom entries %r, not %r" % (got, want))
for entry in atom.entries:
    if not entry.id.startswith("urn:uuid:") or entry.id[23] != "5":
        problems.append("Atom id %r is no name-based UUID" % entry.id)
    if entry.content[0].type != "text/plain":
        problems.append("Atom content type %r" % entry.content[0].type)

with open(json_path, encoding="utf-8") as f:
    feed = json.load(f)
if feed.get("version") != "https://jsonfeed.org/version/1.1":
    problems.append("JSON Feed version %r" % feed.get("version"))
if not isinstance(feed.get("title"), str) or not isinstance(feed.get("items"), list):
    problems.append("JSON Feed without its title or items")
items = feed.get("items", [])
for item in items:
    for key in ("id", "title", "content_text", "date_published"):
        if not isinstance(item.get(key), str):
            problems.append("JSON Feed item without %s: %r" % (key, item))
    datetime.datetime.fromisoformat(item["date_published"].replace("Z", "+00:00"))
got = [(i["title"], i["date_published"][:10]) for i in items]
if got != want:
    problems.append("JSON Feed items %r, not %r" % (got, want))
if [i["id"] for i in items] != [e.id for e in atom.entries]:
    problems.append("the feeds give their items different ids")
if [i["content_text"] for i in items] != [e.content[0].value for e in atom.entries]:
    problems.append("the feeds give their items different texts")
with open(sys.argv[1] + ".ids", "w") as f:
    f.write("\n".join(i["id"] for i in items))
for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
PY
}
check_feeds $'Welcome to the Night Owl BBS|2026-06-15\nNew file areas|1995-03-08\nSysop on holiday|2026-06-15'
"$python" -c 'import json,sys; t=json.load(open(sys.argv[1]))["items"][2]["content_text"]; sys.exit(0 if "Café au lait is on the house!" in t and "^" not in t else 1)' \
  "$web/news.json" || fail "the content_text is not the body as the caller reads it"
cp "$web/news.atom.ids" "$scratch/first.ids"

# A day later, with a body edited: the same ids, and the undated items keep their first day.
sed -i 's/Lines are open every night/Lines are open each night/' "$work/NEWS.TXT"
run_on 2026-06-16 /2 "${surfaces[@]}" --site=https://bbs.example.org/
check_feeds $'Welcome to the Night Owl BBS|2026-06-15\nNew file areas|1995-03-08\nSysop on holiday|2026-06-15'
cmp -s "$web/news.atom.ids" "$scratch/first.ids" || fail "the ids changed with the day or a body"

# An item that shows from a day is dated by it; without the old feeds a new item is today's.
printf '/***/\r\nSummer fair|soon\r\n^@FROM 2026-06-10\r\nOn the square.\r\n' >>"$work/NEWS.TXT"
rm "$web/news.atom" "$web/news.json"
run_on 2026-06-17 /2 "${surfaces[@]}"
check_feeds $'Welcome to the Night Owl BBS|2026-06-17\nNew file areas|1995-03-08\nSysop on holiday|2026-06-17\nSummer fair|2026-06-10'

# "No news today": feeds without entries.
printf 'Gone|x\r\n^@UNTIL 2000-01-01\r\nOld.\r\n' >"$work/NEWS.TXT"
run_on 2026-06-17 /3 "${surfaces[@]}"
check_feeds ''

# --check and --preview write none of them; a failed run leaves every one as it was.
make_work "$work"
snapshot() { (cd "$scratch" && find work web -type f ! -name '.bravik.lock' -exec md5sum {} + | sort); }
before=$(snapshot)
BRAVIK=$work "$bin/bravik" --check /2 "${surfaces[@]}" >/dev/null 2>&1 || true
BRAVIK=$work "$bin/bravik" --preview /2 "${surfaces[@]}" >/dev/null 2>&1 || true
[[ $(snapshot) == "$before" ]] || fail "--check or --preview wrote a file"
status=0
screen=$(BRAVIK=$work "$bin/bravik" /2 "${surfaces[@]}" "--atom=$scratch/missing/news.atom" \
  </dev/null 2>"$scratch/stderr") || status=$?
[[ $status -eq 1 ]] || fail "a feed in a missing directory ended with status $status"
[[ $(snapshot) == "$before" ]] || fail "a run that failed changed a file"
# A web page too large for the file-size limit fails after the bulletin is written whole.
status=0
(
  ulimit -f 4
  BRAVIK=$work "$bin/bravik" /2 "${surfaces[@]}" </dev/null >"$scratch/screen" 2>"$scratch/stderr"
) || status=$?
{ [[ $status -eq 1 ]] && grep -q 'Disk full!' "$scratch/screen"; } ||
  fail "a page past the file-size limit ended with status $status: $(cat "$scratch/stderr")"
[[ $(snapshot) == "$before" ]] || fail "a run that failed on its web page changed a file"

# Two outputs that name one file, and a --site that is no address, are the parameter error.
for args in "--html=$web/x.html --json-feed=$web/x.html" "--html=$work/NEWS.ANS" \
  "--site=bbs.example.org --atom=$web/news.atom"; do
  status=0
  # shellcheck disable=SC2086  # the words of the case
  BRAVIK=$work "$bin/bravik" /2 $args </dev/null >"$scratch/screen" 2>"$scratch/stderr" ||
    status=$?
  { [[ $status -eq 1 ]] && grep -q 'Parameter error' "$scratch/screen"; } ||
    fail "bravik /2 $args ended with status $status: $(cat "$scratch/stderr")"
done
[[ $(snapshot) == "$before" ]] || fail "a run stopped by its options changed a file"

# ENiGMA's copy of the twin is the news.utf8ans it shows to UTF-8 terminals.
run_on 2026-06-15 /2 --utf8 --board=enigma
cmp -s "$work/board/news.utf8ans" "$work/NEWS.UTF8.ANS" || fail "enigma got no news.utf8ans"

e2e_finish
