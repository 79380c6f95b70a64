#!/usr/bin/env bash
# Sets up, builds and starts the program on a demo company.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
quvel_install_packages
quvel_build
root=build/root
if [ ! -e "$root/DDATA1/BIENCHUNG.DBF" ]; then
  build/tools/quvel-dataset create --root "$root" --company "Công ty TNHH Minh Họa" \
    --month "$(date +%m/%Y)" --password quvel
  build/tools/quvel-dataset demo --root "$root" --vouchers 200 --stock 300 --items 24 \
    --goods-invoices 30 --assets 40
fi
exec "$root/DCODE/quvel" "$@"
