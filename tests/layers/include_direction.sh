#!/bin/bash
# Fails when a product file includes a folder of its own layer's peers or of
# a higher layer. Layers, lowest first: platform < framework < world, scores,
# music < game < main. A file may include its own folder and lower layers.
# Usage: include_direction.sh <source root>
set -u
root=${1:?source root}

rank() {
    case $1 in
    platform) echo 0 ;;
    framework) echo 1 ;;
    world | scores | music) echo 2 ;;
    game) echo 3 ;;
    main) echo 4 ;;
    *) echo -1 ;;
    esac
}

faults=0
for layer in platform framework world scores music game main; do
    own=$(rank "$layer")
    while IFS= read -r hit; do
        file=${hit%%:*}
        rest=${hit#*:}
        line=${rest%%:*}
        target=$(sed -E 's/.*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$rest")
        [ "$target" = "$layer" ] && continue
        r=$(rank "$target")
        [ "$r" -lt 0 ] && continue
        if [ "$r" -ge "$own" ]; then
            echo "${file#"$root"/}:$line: $layer includes $target"
            faults=$((faults + 1))
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$root/$layer" \
                  --include='*.h' --include='*.cpp' --include='*.inc')
done
if [ "$faults" -gt 0 ]; then
    echo "$faults include(s) against the layer order"
    exit 1
fi
echo "include direction: every layer includes only itself and lower layers"
