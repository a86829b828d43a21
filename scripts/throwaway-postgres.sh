# Sourced by the scripts that need a real PostgreSQL: a throw-away cluster in a temporary folder,
# run as an unprivileged user when started as root, on a loopback port the system gives.
# pg_start sets pg_dir (the folder, free for the caller's own files too) and pg_url; pg_stop
# stops the cluster and removes the folder; pg_restart_command restarts it under its clients.
pg_bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
pg_as=()
pg_dir=""

pg_start() {
  pg_dir=$(mktemp -d)
  if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$pg_dir"
    pg_as=(runuser -u nobody --)
  fi
  "${pg_as[@]}" "$pg_bin/initdb" -D "$pg_dir/db" -A trust -U bridge >/dev/null
  local port
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  "${pg_as[@]}" "$pg_bin/pg_ctl" -D "$pg_dir/db" -l "$pg_dir/db/server.log" -w \
    -o "-p $port -k $pg_dir -c listen_addresses=127.0.0.1" start >/dev/null
  "${pg_as[@]}" "$pg_bin/createdb" -h 127.0.0.1 -p "$port" -U bridge bridge
  pg_url="postgresql://bridge@127.0.0.1:$port/bridge"
}

pg_restart_command() {
  echo "${pg_as[*]} $pg_bin/pg_ctl -D $pg_dir/db -l $pg_dir/db/server.log -m fast -w restart"
}

pg_stop() {
  [ -n "$pg_dir" ] || return 0
  "${pg_as[@]}" "$pg_bin/pg_ctl" -D "$pg_dir/db" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$pg_dir"
}
