# Settings the build bakes in as defaults; each can be overridden at run time where noted in
# the README.
set(QUINDAR_BACKEND_HOST "https://api.quindar.example" CACHE STRING
    "Back-end base address (scheme and host); overridden by QUINDAR_BACKEND_HOST at run time")
