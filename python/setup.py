"""The kwistelaar package for pip, built by the project's CMake.

The extension is linked to libkwistelaar as the programs are; the wheel
carries its own copy of the library next to the extension, which finds it
through its RPATH ($ORIGIN), so the environment needs nothing else installed.
"""

import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

HIER = Path(__file__).resolve().parent
BRON = HIER.parent
# setuptools' own work and the CMake build go to a folder of the repository
# that git ignores, not into python/; the install test gives one of its own.
BOUW = Path(os.environ.get("KWISTELAAR_PIP_BOUW") or BRON / "build-pip")


def versie():
    cmake = (BRON / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"project\(Kwistelaar VERSION ([0-9.]+)", cmake).group(1)


class CMakeBouw(build_ext):
    def build_extension(self, ext):
        doel = Path(self.get_ext_fullpath(ext.name)).resolve().parent.parent
        map_ = Path(self.build_temp).resolve() / "cmake"
        configuratie = [
            "cmake", "-S", str(BRON), "-B", str(map_),
            "-DCMAKE_BUILD_TYPE=Release",
            f"-DPython_EXECUTABLE={sys.executable}",
            "-DKWISTELAAR_PYTHON=ON",
            "-DKWISTELAAR_VENSTER=OFF",
            "-DKWISTELAAR_TESTS=OFF",
            "-DKWISTELAAR_BENCH=OFF",
        ]
        if shutil.which("ninja") and not (map_ / "CMakeCache.txt").exists():
            configuratie += ["-G", "Ninja"]
        subprocess.run(configuratie, check=True)
        subprocess.run(["cmake", "--build", str(map_), "--target", "kwistelaar_python"], check=True)
        subprocess.run(
            ["cmake", "--install", str(map_), "--component", "python", "--prefix", str(doel)], check=True
        )


os.makedirs(BOUW, exist_ok=True)
setup(
    name="kwistelaar",
    version=versie(),
    description="Dutch words divided into syllables by rule alone",
    packages=["kwistelaar"],
    package_data={"kwistelaar": ["__init__.pyi", "py.typed"]},
    ext_modules=[Extension("kwistelaar._kwistelaar", sources=[])],
    cmdclass={"build_ext": CMakeBouw},
    python_requires=">=3.9",
    zip_safe=False,
    options={"build": {"build_base": str(BOUW)}, "egg_info": {"egg_base": str(BOUW)}},
)
