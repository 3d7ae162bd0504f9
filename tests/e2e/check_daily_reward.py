"""After two days: the second day of the cycle taken on the fourth, thirty points in all."""
import json
import sys
from pathlib import Path

store = json.loads((Path(sys.argv[1]) / "store.json").read_text())
expected = {"dailyTime": 4, "daily1_open": True, "daily2_open": True, "daily3_open": False, "achievementNum": 30}
wrong = {k: (store.get(k, {}).get("value"), v) for k, v in expected.items() if store.get(k, {}).get("value") != v}
if wrong:
    sys.exit(f"store: (found, expected) {wrong}")
