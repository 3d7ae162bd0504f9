"""The twelve text tables, one per language, from languages.json beside this file: one row per
text id with its translations in the order of "languages"."""

import json
from pathlib import Path

from spotlight_assets import pack

source = json.loads((Path(__file__).with_name("languages.json")).read_text(encoding="utf-8"))
suffixes = source["languages"]
for text_id, translations in source["texts"].items():
    if len(translations) != len(suffixes):
        raise pack.BuildError(f"languages.json: \"{text_id}\" has {len(translations)} translations, "
                              f"not one for each of the {len(suffixes)} languages")
for i, suffix in enumerate(suffixes):
    pack.language(f"common/language/language_{suffix}.xml",
                  [(text_id, translations[i]) for text_id, translations in source["texts"].items()])
