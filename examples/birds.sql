-- The destination table of the demo: one row per bird.
create table birds (
  subject text primary key,
  name text,
  wingspan integer,
  first_seen date
);
