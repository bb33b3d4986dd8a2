       IDENTIFICATION DIVISION.
       PROGRAM-ID. CUSTOMERS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY CUSTREC.
       01  N                      PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           PERFORM SHOW-CUSTOMERS
           STOP RUN.
       PROC SHOW-CUSTOMERS
       PROCBEGIN
           WHILE N < 2
           BEGIN
               ADD 1 TO N
               COMPUTE CUST-ID = N * 1000 + 7
               MOVE 'ACME' TO CUST-NAME
               DISPLAY CUST-ID ' ' CUST-NAME
           FI
       EPROC
