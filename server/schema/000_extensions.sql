-- Oracle compatibility functions (DECODE, NVL, ADD_MONTHS, DUAL, ...) live in schema "oracle".
CREATE EXTENSION IF NOT EXISTS orafce;
