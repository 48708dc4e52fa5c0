"""The kwistelaar package for pip, built by the project's CMake.

The wheel holds one extension module with the engine and the libraries it
uses (utf8proc and gumbo) linked in from their static archives, so the
environment it goes into needs nothing else installed. Building it needs
CMake, a C++20 compiler, pybind11, Python's headers, and utf8proc and gumbo
with their static archives: on Debian 12, cmake g++ pybind11-dev python3-dev
libutf8proc-dev libgumbo-dev (tools/vereisten.sh installs them), and
python3-setuptools and python3-wheel.

Where the C++ sources are: in a clone, the folder above this one; in an
sdist, the folder bron/ beside this file, which sdist fills.
"""

import hashlib
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

HIER = Path(__file__).resolve().parent
BRON = HIER / "bron" if (HIER / "bron" / "CMakeLists.txt").is_file() else HIER.parent
# What the sdist takes of the repository: everything CMake reads to build
# the module, with the tests, the window and the benchmarks left out.
BRONNEN = [
    "CMakeLists.txt", "LICENSE", "cmake", "include", "engine", "typografie", "tekst", "html", "epub", "cli",
    "python/CMakeLists.txt", "python/src", "python/kwistelaar",
]
# pip runs commands that need wheel; without it setuptools says only
# "invalid command 'bdist_wheel'".
if {"bdist_wheel", "dist_info", "editable_wheel"} & set(sys.argv[1:]):
    try:
        import wheel  # noqa: F401
    except ImportError:
        sys.exit(
            f"kwistelaar: building needs the Python package 'wheel', which {sys.executable} does not have.\n"
            "On Debian: apt-get install python3-wheel, and make the virtual environment with\n"
            "  python3 -m venv --system-site-packages DIR\n"
            "so that it sees Debian's setuptools and wheel; then pip install --no-build-isolation ./python.\n"
            "With another Python: DIR/bin/pip install wheel (from a package index) first."
        )

from setuptools import Extension, setup  # noqa: E402
from setuptools.command.build_ext import build_ext  # noqa: E402
from setuptools.command.sdist import sdist  # noqa: E402

# setuptools' own work and the CMake build go to a folder that git ignores,
# not into python/; the install tests give one of their own.
BOUW = Path(os.environ.get("KWISTELAAR_PIP_BOUW") or BRON / "build-pip")


def versie():
    cmake = (BRON / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"project\(Kwistelaar VERSION ([0-9.]+)", cmake).group(1)


class CMakeBouw(build_ext):
    def build_extension(self, ext):
        doel = Path(self.build_lib).resolve()
        # One CMake build per source tree and interpreter, kept between
        # installs (an editable install gets a new build_temp every time).
        sleutel = hashlib.sha1(f"{BRON}\0{sys.executable}".encode()).hexdigest()[:10]
        map_ = BOUW / f"cmake-{sleutel}"
        configuratie = [
            "cmake", "-S", str(BRON), "-B", str(map_),
            "-DCMAKE_BUILD_TYPE=Release",
            f"-DPython_EXECUTABLE={sys.executable}",
            "-DKWISTELAAR_PYTHON=ON",
            "-DKWISTELAAR_STATISCH=ON",
            "-DKWISTELAAR_VENSTER=OFF",
            "-DKWISTELAAR_TESTS=OFF",
            "-DKWISTELAAR_BENCH=OFF", "-DKWISTELAAR_WEB=OFF",
        ]
        if shutil.which("ninja") and not (map_ / "CMakeCache.txt").exists():
            configuratie += ["-G", "Ninja"]
        subprocess.run(configuratie, check=True)
        subprocess.run(["cmake", "--build", str(map_), "--target", "kwistelaar_python"], check=True)
        subprocess.run(
            ["cmake", "--install", str(map_), "--component", "python", "--prefix", str(doel)], check=True
        )

    def copy_extensions_to_source(self):
        # An editable install keeps the package's Python files where they
        # are and would copy the module in beside them. It goes into the
        # editable wheel instead, under site-packages/kwistelaar, where the
        # package looks for it too (pkgutil.extend_path in __init__.py).
        naar = Path(self.get_finalized_command("install").install_lib)
        for ext in self.extensions:
            naam = self.get_ext_filename(ext.name)
            (naar / naam).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(Path(self.build_lib) / naam, naar / naam)


class BronSdist(sdist):
    """The sdist with the C++ sources in bron/, and the licence at the top."""

    def make_release_tree(self, base_dir, files):
        super().make_release_tree(base_dir, files)
        doel = Path(base_dir) / "bron"
        for naam in BRONNEN:
            bron = BRON / naam
            if bron.is_dir():
                shutil.copytree(bron, doel / naam, ignore=shutil.ignore_patterns("__pycache__", "*.pyc"))
            else:
                (doel / naam).parent.mkdir(parents=True, exist_ok=True)
                shutil.copy2(bron, doel / naam)
        shutil.copy2(BRON / "LICENSE", Path(base_dir) / "LICENSE")


os.makedirs(BOUW, exist_ok=True)
setup(
    name="kwistelaar",
    version=versie(),
    description="Dutch words divided into syllables by rule alone",
    long_description=__doc__,
    long_description_content_type="text/plain",
    license="MIT",
    classifiers=[
        "License :: OSI Approved :: MIT License",
        "Natural Language :: Dutch",
        "Programming Language :: C++",
        "Programming Language :: Python :: 3",
        "Topic :: Text Processing :: Linguistic",
    ],
    packages=["kwistelaar"],
    # An editable install puts this folder on sys.path, where the package is
    # a regular one and so found before the module's folder in
    # site-packages, which holds no __init__.py.
    package_dir={"": "."},
    package_data={"kwistelaar": ["__init__.pyi", "py.typed"]},
    ext_modules=[Extension("kwistelaar._kwistelaar", sources=[])],
    cmdclass={"build_ext": CMakeBouw, "sdist": BronSdist},
    python_requires=">=3.9",
    zip_safe=False,
    options={"build": {"build_base": str(BOUW)}, "egg_info": {"egg_base": str(BOUW)}},
)
