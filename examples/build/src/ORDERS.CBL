       IDENTIFICATION DIVISION.
       PROGRAM-ID. ORDERS.
      * Adds up three orders; calls the macros BANNER and TOTAL.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  ORDER-AMOUNTS           VALUE '012003500070'.
           05  ORDER-AMOUNT        PIC 9(4) OCCURS 3 TIMES.
       01  ORDER-INDEX             PIC 9.
       01  THIS-ORDER              PIC 9(4).
       01  ORDER-TOTAL             PIC 9(5) VALUE ZERO.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           !BANNER 'ORDERS'
           PERFORM ADD-ORDERS
           STOP RUN.

       PROC ADD-ORDERS
       PROCBEGIN
           MOVE 1 TO ORDER-INDEX
           WHILE ORDER-INDEX NOT > 3
           BEGIN
               MOVE ORDER-AMOUNT (ORDER-INDEX) TO THIS-ORDER
               !TOTAL THIS-ORDER ORDER-TOTAL
               ADD 1 TO ORDER-INDEX
           FI
       EPROC
