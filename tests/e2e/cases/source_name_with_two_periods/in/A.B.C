       PROGRAM-ID. P.
