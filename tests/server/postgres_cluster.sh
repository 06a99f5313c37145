#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the account server's tests and benchmarks.
#   postgres_cluster.sh start STATE_DIR   initdb + start on a free loopback port;
#                                         writes STATE_DIR/url (postgresql://...)
#   postgres_cluster.sh stop STATE_DIR    stops it and removes the cluster
# PostgreSQL refuses to run as root, so as root the cluster belongs to the
# "postgres" user that Debian's package creates.
set -euo pipefail
cmd="$1"
state="$2"
bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
[ -x "$bin/initdb" ] || { echo "postgres_cluster: PostgreSQL is not installed (scripts/install-deps.sh)" >&2; exit 1; }

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

case "$cmd" in
  start)
    if [ -f "$state/url" ]; then "$0" stop "$state"; fi
    mkdir -p "$state"
    data="$(mktemp -d /tmp/moltrax-pg.XXXXXX)"
    [ "$(id -u)" -eq 0 ] && chown postgres: "$data"
    echo "$data" > "$state/data"
    # A port nothing answers on (bash alone: a fresh machine may lack python).
    port=""
    for _ in $(seq 1 50); do
      candidate=$((20000 + RANDOM % 40000))
      if ! (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then port="$candidate"; break; fi
    done
    [ -n "$port" ] || { echo "postgres_cluster: no free port found" >&2; exit 1; }
    as_owner "$bin/initdb" -D "$data/db" -U moltrax --auth=trust -E UTF8 >"$state/initdb.log" 2>&1
    as_owner "$bin/pg_ctl" -D "$data/db" -l "$data/server.log" -w -t 60 \
      -o "-p $port -k $data -c listen_addresses=127.0.0.1 -c max_connections=300 -c fsync=off" start >/dev/null
    as_owner "$bin/createdb" -h 127.0.0.1 -p "$port" -U moltrax moltrax
    echo "postgresql://moltrax@127.0.0.1:$port/moltrax" > "$state/url"
    ;;
  stop)
    if [ -f "$state/data" ]; then
      data="$(cat "$state/data")"
      as_owner "$bin/pg_ctl" -D "$data/db" -m fast -w stop >/dev/null 2>&1 || true
      rm -rf "$data"
    fi
    rm -f "$state/url" "$state/data"
    ;;
  *) echo "usage: $0 start|stop STATE_DIR" >&2; exit 2 ;;
esac
