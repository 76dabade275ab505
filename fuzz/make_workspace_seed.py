#!/usr/bin/env python3
"""Packs files into one fuzz_workspace input.

usage: make_workspace_seed.py OUT NAME_INDEX=FILE [NAME_INDEX=FILE ...]
The name indexes are those of kNames in fuzz_workspace.cpp (0 Corkle.INI,
2 LocalDoc/Memo1.TXT, 5 LocalDoc/Table1.CSV, ...).
"""
import sys

out, specs = sys.argv[1], sys.argv[2:]
blob = bytes([len(specs) - 1])
for entry in specs:
    index, path = entry.split("=", 1)
    data = open(path, "rb").read()
    blob += bytes([int(index)]) + len(data).to_bytes(2, "little") + data
open(out, "wb").write(blob)
