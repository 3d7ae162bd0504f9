"""Property lists as the engine reads them: XML with dict, array, key, string, integer, real, true
and false. Python's own plistlib writes the same elements, but with a DOCTYPE line naming a
foreign DTD; ours carry none."""

from __future__ import annotations

from xml.sax.saxutils import escape


def _value(v, indent: str) -> str:
    inner = indent + " "
    if isinstance(v, bool):
        return f"{indent}<{'true' if v else 'false'}/>"
    if isinstance(v, int):
        return f"{indent}<integer>{v}</integer>"
    if isinstance(v, float):
        return f"{indent}<real>{v:g}</real>"
    if isinstance(v, str):
        return f"{indent}<string>{escape(v)}</string>"
    if isinstance(v, (list, tuple)):
        body = "\n".join(_value(x, inner) for x in v)
        return f"{indent}<array>\n{body}\n{indent}</array>" if v else f"{indent}<array/>"
    if isinstance(v, dict):
        rows = []
        for k, x in v.items():
            rows.append(f"{inner}<key>{escape(str(k))}</key>")
            rows.append(_value(x, inner))
        return f"{indent}<dict>\n" + "\n".join(rows) + f"\n{indent}</dict>" if v else f"{indent}<dict/>"
    raise TypeError(f"cannot write {type(v).__name__} to a property list")


def dumps(value) -> str:
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n'
            + _value(value, "") + "\n</plist>\n")
