       IDENTIFICATION DIVISION.
       PROGRAM-ID. REPLACED.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "RECORD.cpy" REPLACING ==:PFX:== BY ==CUST==
                                   LEN BY 5.
       copy RECORD replacing ==:pfx:== by ==ACCT==  LEN BY 7.
       PROCEDURE DIVISION.
           MOVE 1 TO CUST-ID ACCT-ID
           STOP RUN.
