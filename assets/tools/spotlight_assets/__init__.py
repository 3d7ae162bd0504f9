"""Drawing, sound and layout helpers for Spotlight's asset pack.

Families (assets/families/*.py) import these modules and register what they make with `pack`;
tools/build_pack.py imports every family and builds whatever changed.
"""
