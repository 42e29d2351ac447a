#!/usr/bin/env bash
# Fails the build when an include climbs a floor, or when the rules reach past the engine to a library.
cd "$(dirname "$0")/../src" || exit 1
status=0
include='[[:space:]]*#[[:space:]]*include[[:space:]]*'

# forbid FOLDER PATTERN REASON
forbid() {
    if grep -srnE "^$include$2" "$1"; then
        echo "error: $3"
        status=1
    fi
}

forbid engine '"(game|content|app|server)/' "the engine knows nothing of the floors above it"
forbid game '"(content|app|server)/' "the rules ask for content by path and never include it"
forbid content '"(app|server)/' "content knows nothing of the app"
forbid server '"(game|content|app)/' "the server stands on the engine alone"

# The standard library's headers have neither a dot nor a slash in their names; every other one is a library's.
if grep -srnE "^$include<[^>]*[./]" game | grep -vE "^[^:]*:[0-9]+:$include<(glm|fmt)/"; then
    echo "error: the rules use no library but GLM and fmt"
    status=1
fi
exit $status
