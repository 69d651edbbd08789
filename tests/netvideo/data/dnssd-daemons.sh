# Runs in a network namespace of its own (unshare -n): one veth link, a private system bus on a
# socket in the folder $1, and avahi-daemon on that bus. The daemons end when this script's input
# closes, so nothing outlives the test that started it, even when the test dies.
set -e
ip link set lo up
ip link add omt0 type veth peer name omt1
ip link set omt1 up
ip addr add 10.77.0.1/24 dev omt0
ip link set omt0 multicast on up
dbus-daemon --config-file="$1/bus.conf" --nofork --nopidfile 2>/dev/null &
bus=$!
for i in $(seq 100); do [ -S "$1/bus" ] && break; sleep 0.05; done
DBUS_SYSTEM_BUS_ADDRESS="unix:path=$1/bus" avahi-daemon -f "$1/avahi.conf" --no-drop-root --no-chroot --no-rlimits --no-proc-title 2>/dev/null &
daemon=$!
echo ready
read -r line || true
kill $daemon $bus
wait
