#!/usr/bin/env bash
# Gathers the interface's texts from src into translations/corkle_en.ts
# (translations already made are kept, texts gone from the sources dropped)
# and then puts in the translations of the TSV files given:
#   flock /tmp/corkle-ts.lock scripts/update-translations.sh [FILE.tsv...]
# A TSV line is context<TAB>Japanese source<TAB>English, with \n for a line
# break; the context "*" stands for every context holding the source.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
ts="$root/translations/corkle_en.ts"
lupdate=/usr/lib/qt6/bin/lupdate # Qt 6's, whatever else is on the PATH
gather() {
  "$lupdate" -silent -recursive -no-obsolete -locations none -extensions cpp,h \
    -source-language ja -target-language en "$root/src" -ts "$ts"
}
gather
if [ $# -gt 0 ]; then
  python3 "$root/scripts/translations.py" apply "$ts" "$@"
  gather # back into lupdate's own layout
fi
