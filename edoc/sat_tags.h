#pragma once
// The CF-e SAT coupon's tag queries (header, items, payments) of the TX2 text: each column up to
// "FIM" is one tag, named by its unquoted alias, NULL for a tag the coupon does not send.
// Parameter :ID_CUPOM.

extern const char* const kSqlTagsSAT;
extern const char* const kSqlTagsSatItem;
extern const char* const kSqlTagsRecebCupom;
