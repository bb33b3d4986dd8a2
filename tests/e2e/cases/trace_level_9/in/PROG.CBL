       MOVE A.
