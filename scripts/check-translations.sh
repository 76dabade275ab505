#!/usr/bin/env bash
# Fails when a text of the interface has no finished English translation,
# or a translation drops the source's arguments (%1) or mnemonic (&X).
# Works on a copy: the translation file in the tree is left as it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=/usr/lib/qt6/bin/lupdate # Qt 6's, whatever else is on the PATH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/translations/corkle_en.ts" "$work/corkle_en.ts"
"$lupdate" -silent -recursive -no-obsolete -locations none -extensions cpp,h \
  -source-language ja -target-language en "$root/src" -ts "$work/corkle_en.ts"
if ! python3 "$root/scripts/translations.py" check "$work/corkle_en.ts" >"$work/faults"; then
  echo "check-translations: $(wc -l <"$work/faults") texts need work in translations/corkle_en.ts:" >&2
  cat "$work/faults" >&2
  exit 1
fi
echo "check-translations: every text has its English translation"
