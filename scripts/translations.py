#!/usr/bin/env python3
"""Works on the English translation file (Qt's .ts XML).

  translations.py apply TS FILE.tsv...   puts the translations of the TSV
      files into TS: one line per text, context<TAB>source<TAB>translation,
      with \\n, \\t and \\\\ escaped; context "*" means every context.
  translations.py check TS               lists every source text without a
      finished translation, translations whose %-arguments differ from the
      source's, and translations outside the clip menus that lose the
      source's mnemonic (&X).
"""
import re
import sys
import xml.etree.ElementTree as ET


def unescape(text):
    return re.sub(r'\\(.)', lambda m: {'n': '\n', 'r': '\r', 't': '\t'}.get(m.group(1), m.group(1)), text)


# lupdate writes the characters XML cannot hold as they are (a carriage
# return) as <byte value="xd"/> elements inside the text.
def text_of(element):
    if element is None:
        return None
    parts = [element.text or '']
    for child in element:
        if child.tag == 'byte':
            parts.append(chr(int(child.get('value').lstrip('x'), 16)))
        parts.append(child.tail or '')
    return ''.join(parts)


def set_text(element, text):
    for child in list(element):
        element.remove(child)
    pieces = text.split('\r')
    element.text = pieces[0]
    for piece in pieces[1:]:
        byte = ET.SubElement(element, 'byte', value='xd')
        byte.tail = piece


def messages(root):
    for context in root.iter('context'):
        name = context.findtext('name') or ''
        for message in context.iter('message'):
            yield name, message


def read_tsv(path):
    table = {}
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            parts = line.split('\t')
            if len(parts) != 3:
                sys.exit(f'{path}:{number}: expected context<TAB>source<TAB>translation')
            context, source, translation = (unescape(p) for p in parts)
            table[(context, source)] = translation
    return table


def apply(ts_path, tsv_paths):
    tree = ET.parse(ts_path)
    table = {}
    for path in tsv_paths:
        table.update(read_tsv(path))
    used = set()
    for context, message in messages(tree.getroot()):
        source = text_of(message.find('source'))
        key = (context, source) if (context, source) in table else ('*', source)
        if key not in table:
            continue
        used.add(key)
        translation = message.find('translation')
        if translation is None:
            translation = ET.SubElement(message, 'translation')
        set_text(translation, table[key])
        translation.attrib.pop('type', None)
    tree.write(ts_path, encoding='utf-8', xml_declaration=True)
    for context, source in sorted(set(table) - used):
        print(f'not in the sources: {context}\t{source!r}', file=sys.stderr)


ARGUMENT = re.compile(r'%L?\d+|%n')
MNEMONIC = re.compile(r'&([^&\s])')


def check(ts_path):
    faults = []
    for context, message in messages(ET.parse(ts_path).getroot()):
        source = text_of(message.find('source')) or ''
        translation = message.find('translation')
        text = text_of(translation)
        where = f'{context}\t{source!r}'
        if translation is None or translation.get('type') in ('unfinished', 'vanished', 'obsolete') \
                or not text:
            faults.append(f'untranslated: {where}')
            continue
        if sorted(ARGUMENT.findall(source)) != sorted(ARGUMENT.findall(text)):
            faults.append(f'arguments differ: {where} -> {text!r}')
        # The clip menus hold more items than the alphabet has letters: some
        # of their items go without one in English (tst_english_ui checks
        # that each menu's letters are distinct).
        if not context.startswith('Popup') and MNEMONIC.search(source.replace('&&', '')) \
                and not MNEMONIC.search(text.replace('&&', '')):
            faults.append(f'mnemonic lost: {where} -> {text!r}')
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    if len(sys.argv) >= 3 and sys.argv[1] == 'apply':
        apply(sys.argv[2], sys.argv[3:])
    elif len(sys.argv) == 3 and sys.argv[1] == 'check':
        sys.exit(check(sys.argv[2]))
    else:
        sys.exit(__doc__)
